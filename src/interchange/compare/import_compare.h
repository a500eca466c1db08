// interchange/compare/import_compare.h: comparing the show in memory with the
// records of a delimited text file.
#pragma once

namespace MainCode5 {

// Compares the show in memory with the records in FileImage, read through the
// import field map and options as the Importing window reads them, then makes
// the reports and paperwork chosen, as MainCode5::CompareDo does. The caller
// has set ComparePaperwork to -1 and kept the worksheet; it releases FileImage
// and does the rest of its own ending afterwards. The show and its item count
// are as before when it returns or once the paperwork has printed. False when
// the file was refused (its last quote never closes): nothing was compared.
bool ImportCompare();

}  // namespace MainCode5
