// tests/support/pch.cpp: carries the shared precompiled header of the test suites.
