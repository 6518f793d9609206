// F12 screenshots: the picture on screen saved as a PNG in "screenshots/" in the save folder.
#pragma once

#include <ctime>
#include <string>

// "screenshots/YYYYMMDD-HHMMSS-fFRAME.png" inside the save folder: local date and time, then the
// frame shown.
std::string screenshotPath(const std::tm& when, int frame);

// Saves the back buffer (the picture the last present showed) under screenshotPath for now and
// frame, creating the folder when missing. A failure gives one line on stderr and play goes on.
// Returns 0 when written.
int saveScreenshotFile(int frame);
