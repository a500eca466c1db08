// app/sample_show.cpp: the layout sample show, as the show writer wrote it.
#include "app/sample_show.h"

#include <string>

#include "platform/runtime/files.h"
#include "state/file_state.h"

namespace {

// Lines end in LF here and in CR LF in the file; bytes above 127 stand alone.
constexpr std::string_view SampleLines =
    R"qw3(QWFORMAT V3 2/8/99
** File Identifier:

Saved 12-15-2026 at 17:13:00 by PC
** Show Info:
 7 







 18 

                                        

 18 
 120 
 3 
** Vocabulary:
 39 
Channel
Chn
Chn
Dimmer
Dim
Dim
Unit#
Unit
U#
Wattage
Watts
W
Circuit#
Cir#
C#
System
Sys
Sy
Number 1
Num1
N1
Number 2
Num2
N2
Number 3
Num3
N3
Number 4
Num4
N4
Purpose
Purpose
Pur
Position
Position
Pos
Instrument Type
Type
Typ
Color
Color
Clr
Template
Template
Tmpl
Circuit Name
CktN
CktN
Text 1
Text1
Tx1
Text 2
Text2
Tx2
Text 3
Text3
Tx3
Text 4
Text4
Tx4



Device Type
Dev Typ
Dev
External ID
Ext ID
Ext
Qwendolrake ID#
QW ID#
QW#
Position Order
Pos Order
P Ord
Unit Sequence
Unit Seq
U Seq









Position & Unit#
Position & U#
Pos/#
Type & Wattage
Type & Watts
Typ/W
Circuit Name & Cir#
Ckt Name & #
Ckt/#
Color & Template
Color & Temp
Clr/Tmp


















N/C
T:
w/
,
+
Note
ABCDEFPRSTW$?!*
** Interpretations:
 21 
 4 
 2 
 11 
 8 
 3 
 2 
 9 
 5 
 6 
 7 
 5 
 1 
 1 
 1 
 1 
 1 
 1 
 1 
 1 
 1 
 1 
 0 
** Category Highest:
 9 
 4 
 4 
 5 
 5 
 4 
 4 
 4 
 4 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
** Category Phrases:

Front wash
Side key
Top wash
Back light

FOH
Box Boom SL
Box Boom SR
1st Electric
2nd Electric

Source Four 19
Source Four 26
Par 64 MFL
Fresnel 6"

R02
L201
R80
L202






** Category Order Pointers:
 0 
 1 
 2 
 3 
 4 
 0 
 1 
 2 
 3 
 4 
 5 
 0 
 1 
 2 
 3 
 4 
 0 
 1 
 2 
 3 
 4 
 0 
 0 
 0 
 0 
 0 
 0 
** Category Reverse Pointers:
 0 
 1 
 2 
 3 
 4 
 0 
 1 
 2 
 3 
 4 
 5 
 0 
 1 
 2 
 3 
 4 
 0 
 1 
 2 
 3 
 4 
 0 
 0 
 0 
 0 
 0 
 0 
** Frame & Equipment Info:
 105 
 1 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 2400 
 2000 
 4 
 5 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
** Item Info:
 17 
 21 
 1 
                         
 0 
 10 
 10 
 1 
 575 
 0 
 0 
 0 
 0 
 0 
 0 
 1 
 1 
 1 
 1 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 2 
                         
 0 
 20 
 20 
 2 
 575 
 0 
 0 
 0 
 0 
 0 
 0 
 1 
 1 
 1 
 1 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 3 
                         
 0 
 30 
 30 
 3 
 575 
 0 
 0 
 0 
 0 
 0 
 0 
 1 
 1 
 1 
 1 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 4 
                         
 0 
 40 
 40 
 4 
 575 
 0 
 0 
 0 
 0 
 0 
 0 
 1 
 1 
 1 
 1 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 5 
                         
 0 
 50 
 50 
 1 
 575 
 0 
 0 
 0 
 0 
 0 
 0 
 2 
 2 
 2 
 2 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 6 
                         
 0 
 60 
 60 
 2 
 575 
 0 
 0 
 0 
 0 
 0 
 0 
 2 
 2 
 2 
 2 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 7 
                         
 0 
 70 
 70 
 1 
 575 
 0 
 0 
 0 
 0 
 0 
 0 
 2 
 3 
 2 
 2 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 8 
                         
 0 
 80 
 80 
 2 
 575 
 0 
 0 
 0 
 0 
 0 
 0 
 2 
 3 
 2 
 2 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 9 
                         
 0 
 90 
 90 
 1 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 3 
 4 
 3 
 3 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 10 
                         
 0 
 100 
 100 
 2 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 3 
 4 
 3 
 3 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 11 
                         
 0 
 110 
 110 
 3 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 3 
 4 
 3 
 3 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 12 
                         
 0 
 120 
 120 
 4 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 3 
 4 
 3 
 3 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 13 
                         
 0 
 130 
 130 
 5 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 3 
 4 
 3 
 3 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 14 
                         
 0 
 140 
 140 
 6 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 3 
 4 
 3 
 3 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 15 
                         
 0 
 150 
 150 
 1 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 4 
 5 
 4 
 4 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 16 
                         
 0 
 160 
 160 
 2 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 4 
 5 
 4 
 4 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 17 
                         
 0 
 170 
 170 
 3 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 4 
 5 
 4 
 4 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 18 
                         
 0 
 180 
 180 
 4 
 1000 
 0 
 0 
 0 
 0 
 0 
 0 
 4 
 5 
 4 
 4 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
** Control:
 5 






 10 
 0 
 0 
 20 
 15 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 20 
 15 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 20 
 15 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 20 
 15 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 20 
 15 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 20 
 15 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 21 
 0 
-1 
-1 
 0 
 0 
-1 
-1 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
-1 
 0 
 0 
 0 
 0 
 0 
** Position Lock Flags:
 0 
 0 
** Position Notes:
 5 






** Circuit Notes:
 0 

** Footnotes:
 100 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 

 0 
** Mark Notes:
 15 
















** Function Keys:
 9 
S4-10)qw3"
    "\xff"
    R"qw3(S4-10
S4-26)qw3"
    "\xff"
    R"qw3(S4-26
S4-36)qw3"
    "\xff"
    R"qw3(S4-36
S4-50)qw3"
    "\xff"
    R"qw3(S4-50
VNSP)qw3"
    "\xff"
    R"qw3(PAR VNSP
NSP)qw3"
    "\xff"
    R"qw3(PAR NSP
MFL)qw3"
    "\xff"
    R"qw3(PAR MFL
WFL)qw3"
    "\xff"
    R"qw3(PAR WFL
** 2 Focus Charts:
 0 
 0 
 0 
** Page Header Overrides:
 10 
 9 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 











** Printed Using Layout File:

** DMX Universes:
 5 
 9 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
 0 
QW3 EOF
)qw3";

}  // namespace

namespace Init {

void WriteSampleShow(std::string_view folder) {
    std::string bytes;
    bytes.reserve(SampleLines.size() + SampleLines.size() / 4);
    for (char c : SampleLines) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    pf::SafeWrite(std::string(folder) + LayoutSampleShow, bytes);
}

}  // namespace Init
