// Picture files in a browser: the browser decodes a BMP or PNG of the content pack when the game
// loads it (the game waits for it there, as the desktop waits for its own decoder), so the page
// need not decode every picture before the title; loading copies the pixels. Writing a PNG (the
// screenshot) hands the picture to the player as a download named like the file.
#include <emscripten.h>

#include <cstring>

#include "platform/platform_internal.h"

namespace plat::detail {

namespace {

// 1 with the picture's width and height in wh once the browser has decoded it; 0 when the file
// is missing or is no picture the browser reads.
EM_ASYNC_JS(int, pageDecodePicture, (const char* path, int* wh), {
  var size = await HB3.decodePicture(UTF8ToString(path));
  if (!size) return 0;
  HEAP32[wh >> 2] = size[0];
  HEAP32[(wh >> 2) + 1] = size[1];
  return 1;
});
EM_JS(void, pagePicturePixels, (uint32_t* px), { HB3.decodedPixels(px); });
EM_JS(void, pageDownloadPicture, (const uint32_t* px, int w, int h, const char* name),
      { HB3.downloadPicture(px, w, h, UTF8ToString(name)); });

}  // namespace

bool decodePicture(const char* hostPath, std::vector<uint32_t>& out, int& w, int& h) {
  int wh[2] = {0, 0};
  if (!pageDecodePicture(hostPath, wh) || wh[0] <= 0 || wh[1] <= 0) return false;
  w = wh[0];
  h = wh[1];
  out.resize(static_cast<size_t>(w) * h);
  pagePicturePixels(out.data());
  return true;
}

int writePicture(const uint32_t* px, int w, int h, const char* hostPath) {
  const char* slash = std::strrchr(hostPath, '/');
  pageDownloadPicture(px, w, h, slash ? slash + 1 : hostPath);
  return 0;
}

}  // namespace plat::detail
