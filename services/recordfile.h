// Fixed-length record files.
#pragma once

void ResetRecordFiles();
