#!/usr/bin/env python3
"""A reader of USITT ASCII lighting console data (version 3.0) that knows
only the published rules: 7-bit characters, any line end (CR, LF or CR LF),
lines of at most 80 characters, "!" starts a comment that runs to the line's
end, fields split at the delimiters (tab, blank , / ; < = > @), keywords
compared by their first 10 characters regardless of case, IDENT 3:0 first,
nothing read after ENDDATA. It prints one line "page channel dimmer level"
for every dimmer of every PATCH record; a file that breaks a rule gives the
rule on standard error and exit status 1."""
import re
import sys

DELIMITERS = re.compile(r"[\t ,/;<=>@]+")


def fail(line_number, why):
    sys.stderr.write("line %d: %s\n" % (line_number, why))
    sys.exit(1)


def keyword(token):
    return token[:10].upper()


def integer(token, line_number):
    if not re.fullmatch(r"[0-9]+", token):
        fail(line_number, "not a whole number: %r" % token)
    return int(token)


def main():
    data = open(sys.argv[1], "rb").read()
    lines = re.split(rb"\r\n|\r|\n", data)
    if lines and lines[-1] == b"":
        lines.pop()
    seen_ident = False
    ended = False
    patches = []
    for number, raw in enumerate(lines, start=1):
        if len(raw) > 80:
            fail(number, "longer than 80 characters")
        for byte in raw:
            if byte != 9 and not 32 <= byte <= 126:
                fail(number, "character %d is not 7-bit printable" % byte)
        text = raw.decode("ascii").split("!", 1)[0]
        fields = [f for f in DELIMITERS.split(text) if f]
        if not fields:
            continue
        word = keyword(fields[0])
        if not seen_ident:
            if word != "IDENT" or fields[1:] != ["3:0"]:
                fail(number, "the first record is not IDENT 3:0")
            seen_ident = True
            continue
        if word == "ENDDATA":
            ended = True
            break
        if word == "PATCH":
            if len(fields) < 5 or (len(fields) - 3) % 2:
                fail(number, "PATCH needs a page, a channel and dimmer-level pairs")
            page = integer(fields[1], number)
            channel = integer(fields[2], number)
            for at in range(3, len(fields), 2):
                patches.append((page, channel, integer(fields[at], number), integer(fields[at + 1], number)))
    if not seen_ident:
        fail(len(lines), "no IDENT record")
    if not ended:
        fail(len(lines), "no ENDDATA record")
    for patch in patches:
        print("%d %d %d %d" % patch)


main()
