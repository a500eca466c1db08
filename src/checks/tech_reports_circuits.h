// checks/tech_reports_circuits.h: the technical reports of circuits: how many
// the units need at least, per position and per dimmer, when units of one
// dimmer in one position may share a circuit up to its capacity, and how
// many the worksheet gives each dimmer.
#pragma once
#include <cstdint>

namespace Report {

class TechReportLines;

// The fewest circuits and twofers each position needs, at the program's
// default circuit amps and volts.
void CircuitsPerPosition(TechReportLines& out);
// The fewest circuits each dimmer needs over all positions, at system
// gSysNum's circuit amps and volts; counted in ScratchTable column 0.
void CircuitsPerDimmer(TechReportLines& out);
// The circuits each dimmer uses: multicable ones (a Circuit Name and its
// Circuit#) apart from regular circuit numbers, or circuit numbers alone.
void CircuitsInUse(TechReportLines& out, bool multicable);

}  // namespace Report
