#include "recordfile.h"

void ResetRecordFiles() {}
