// Picture files in a browser: every BMP and PNG of the content pack was decoded by the browser
// while the page loaded (emscripten's preload plugins keep each as a canvas); loading one
// copies its pixels. Writing a PNG (the screenshot) hands the picture to the player as a
// download named like the file.
#include <emscripten.h>

#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/platform_internal.h"

namespace plat::detail {

namespace {

EM_JS(int, pagePictureSize, (const char* path, int* wh), {
  var c = HB3.picture(UTF8ToString(path));
  if (!c) return 0;
  HEAP32[wh >> 2] = c.width;
  HEAP32[(wh >> 2) + 1] = c.height;
  return 1;
});
EM_JS(void, pagePicturePixels, (const char* path, uint32_t* px), { HB3.picturePixels(UTF8ToString(path), px); });
EM_JS(void, pageDownloadPicture, (const uint32_t* px, int w, int h, const char* name),
      { HB3.downloadPicture(px, w, h, UTF8ToString(name)); });

// The preloaded pictures are named by absolute paths.
std::string absolute(const char* hostPath) {
  if (hostPath[0] == '/') return hostPath;
  char cwd[1024];
  std::string dir = getcwd(cwd, sizeof cwd) ? cwd : "/";
  std::string rel = hostPath;
  while (rel.rfind("./", 0) == 0) rel.erase(0, 2);
  return dir == "/" ? "/" + rel : dir + "/" + rel;
}

}  // namespace

bool decodePicture(const char* hostPath, std::vector<uint32_t>& out, int& w, int& h) {
  const std::string path = absolute(hostPath);
  int wh[2] = {0, 0};
  if (!pagePictureSize(path.c_str(), wh) || wh[0] <= 0 || wh[1] <= 0) return false;
  w = wh[0];
  h = wh[1];
  out.resize(static_cast<size_t>(w) * h);
  pagePicturePixels(path.c_str(), out.data());
  return true;
}

int writePicture(const uint32_t* px, int w, int h, const char* hostPath) {
  const char* slash = std::strrchr(hostPath, '/');
  pageDownloadPicture(px, w, h, slash ? slash + 1 : hostPath);
  return 0;
}

}  // namespace plat::detail
