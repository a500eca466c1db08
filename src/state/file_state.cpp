// state/file_state.cpp: the file readers' and writers' state at start.
#include "state/file_state.h"

int16_t SaveInProgress;
int16_t ShowFileBusy;
int ShowsSetAside;
int16_t QuietShowRead;
int16_t HeldReadNotices;
int16_t BadDimmerLastV2;
std::string KeptTextV2;
pf::Arr2<int16_t, 0, 60, 0, 1> KeptRackPairsV2;
int16_t SortFlagsV2;
std::string OpenFileName;
std::string OpenFileFolder;
std::string SaveFileName;
std::string SaveFileFolder;
int16_t OpenFileReadOnly;
std::string ReadFileIdentifier;
std::string LockedFilePath;
std::string FileImage;
int32_t FileImageLength;
pf::Arr<std::string, 0, FileListLimit> LayoutFileList;
int16_t LayoutFileCount;
pf::Arr<std::string, 0, FileListLimit> AutoFileList;
pf::Arr<std::string, 0, FileListLimit> AutoFileFolders;
int16_t AutoFileCount;
int16_t AutoActionNumber;
int16_t AutoActionRunning;
std::string AutoDataPath;
int16_t ImportSeparator;
pf::Arr<std::string, 0, RecentFileCount - 1> RecentFiles;

void ResetFileState() {
    SaveInProgress = 0;
    ShowFileBusy = 0;
    ShowsSetAside = 0;
    QuietShowRead = 0;
    HeldReadNotices = 0;
    BadDimmerLastV2 = -1;
    KeptTextV2.clear();
    KeptRackPairsV2.Fill(0);
    SortFlagsV2 = 0;
    OpenFileName.clear();
    OpenFileFolder.clear();
    SaveFileName.clear();
    SaveFileFolder.clear();
    OpenFileReadOnly = 0;
    ReadFileIdentifier.clear();
    LockedFilePath.clear();
    FileImage.clear();
    FileImageLength = 0;
    LayoutFileList.Fill(std::string());
    LayoutFileCount = 0;
    AutoFileList.Fill(std::string());
    AutoFileFolders.Fill(std::string());
    AutoFileCount = 0;
    AutoActionNumber = 0;
    AutoActionRunning = 0;
    AutoDataPath.clear();
    ImportSeparator = 9;
    RecentFiles.Fill(std::string());
}
