// model/progress.cpp: the progress state of the running job.
#include "model/progress.h"

#include "platform/datetime.h"
#include "platform/rt.h"

int32_t ProgressStart = 0;
std::string ProgressCaption;
int32_t WatchSecond = 0;
int32_t MouseIconId = 0;

void ResetProgress() {
    ProgressStart = 0;
    ProgressCaption.clear();
    WatchSecond = 0;
    MouseIconId = 0;
}

int32_t WholeSecondOfDay() { return pf::CLng(pf::Timer()); }
