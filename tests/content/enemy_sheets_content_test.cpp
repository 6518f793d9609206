// The generated enemy sheets: every picture file an enemy variant names is in the data folder,
// cut into its creature's cells; each cell shows the creature where its body box says it is,
// the cells of an animation differ, shots leave from the creature, and colour variants of a
// creature are told apart by their colours.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "enemy_sheets.h"
#include "platform/game_string.h"

using namespace enemysheets;

namespace {

const std::string kData = std::string(HB3_GAME_DIR) + "/data/";
constexpr uint32_t kKeyRgb = 0x00FF00;  // the transparent green

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB
  bool drawn(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h && rgb[size_t(y) * w + x] != kKeyRgb;
  }
};

bool loadPicture(const std::string& path, Picture& out) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  out.w = c->w;
  out.h = c->h;
  out.rgb.resize(size_t(c->w) * c->h);
  for (int y = 0; y < c->h; ++y)
    for (int x = 0; x < c->w; ++x)
      out.rgb[size_t(y) * c->w + x] = static_cast<uint32_t*>(c->pixels)[size_t(y) * (c->pitch / 4) + x] & 0xFFFFFF;
  SDL_FreeSurface(c);
  return true;
}

class EnemySheets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pictures_.resize(kSheetCount);
    for (size_t i = 0; i < kSheetCount; ++i) loaded_.push_back(loadPicture(kData + kSheets[i].file, pictures_[i]));
  }
  // The sheet's picture, or null (with a failure) when it is missing or has the wrong size.
  static const Picture* sheet(size_t i) {
    if (!loaded_[i]) {
      ADD_FAILURE() << kSheets[i].file << " cannot be loaded";
      return nullptr;
    }
    const Picture& p = pictures_[i];
    if (p.w != sheetWidth(kSheets[i]) || p.h != sheetHeight(kSheets[i])) return nullptr;
    return &p;
  }
  static inline std::vector<Picture> pictures_;
  static inline std::vector<bool> loaded_;
};

// The sheet list holds one entry per file the 124 variants name (four variants share another's
// file), each laid out as its creature's cells side by side in one row.
TEST_F(EnemySheets, EveryNamedFileExistsWithItsCellLayout) {
  std::set<std::string> names;
  for (size_t i = 0; i < kSheetCount; ++i) {
    const Sheet& s = kSheets[i];
    SCOPED_TRACE(s.file);
    EXPECT_TRUE(names.insert(s.file).second) << "listed twice";
    // The game names the file in Shift-JIS and opens it by its UTF-8 form.
    EXPECT_EQ(GameString::fromUtf8(s.file).toUtf8(), s.file);
    if (!loaded_[i]) {
      ADD_FAILURE() << "missing or unreadable";
      continue;
    }
    const Species& sp = kSpecies[s.species];
    EXPECT_EQ(pictures_[i].w, sp.cells * sp.cellW);
    EXPECT_EQ(pictures_[i].h, sp.cellH);
  }
  // Spot checks worked out from the creature table: the golem's seven 64 x 192 cells, the second
  // witch's nine 64 x 96 cells and the little slime's five 32 x 32 cells.
  auto size = [](const char* file) {
    for (size_t i = 0; i < kSheetCount; ++i)
      if (std::string(kSheets[i].file) == file) return std::pair{pictures_[i].w, pictures_[i].h};
    return std::pair{0, 0};
  };
  EXPECT_EQ(size("enemy_ゴーレム_黄.png"), std::pair(448, 192));
  EXPECT_EQ(size("enemy_ウィッチ2.png"), std::pair(576, 96));
  EXPECT_EQ(size("enemy_スライムミニ_赤.png"), std::pair(160, 32));
  EXPECT_EQ(names.size(), 120u);
}

// Each cell's drawing spans most of the body box and is centred inside it, so the creature is
// where the game tests its collisions; the cells of a sheet all differ, so its animation moves.
TEST_F(EnemySheets, EveryCellShowsItsCreatureOverItsBodyBoxAndMoves) {
  for (size_t i = 0; i < kSheetCount; ++i) {
    const Picture* p = sheet(i);
    if (!p) continue;
    const Sheet& s = kSheets[i];
    const Species& sp = kSpecies[s.species];
    const Box& b = sp.body;
    for (int c = 0; c < sp.cells; ++c) {
      SCOPED_TRACE(std::string(s.file) + " cell " + std::to_string(c));
      int x0 = sp.cellW, y0 = sp.cellH, x1 = -1, y1 = -1, n = 0;
      double sx = 0, sy = 0;
      for (int y = 0; y < sp.cellH; ++y)
        for (int x = 0; x < sp.cellW; ++x)
          if (p->drawn(c * sp.cellW + x, y)) {
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            sx += x, sy += y, ++n;
          }
      ASSERT_GT(n, 0) << "empty cell";
      int coverW = std::min(x1 + 1, b.right) - std::max(x0, b.left);
      int coverH = std::min(y1 + 1, b.bottom) - std::max(y0, b.top);
      EXPECT_GE(coverW, (b.right - b.left) * 6 / 10);
      EXPECT_GE(coverH, (b.bottom - b.top) * 6 / 10);
      EXPECT_TRUE(sx / n >= b.left && sx / n <= b.right && sy / n >= b.top && sy / n <= b.bottom)
          << "centre of the drawing " << sx / n << ", " << sy / n << " outside the body box";
      for (int d = 0; d < c; ++d) {
        int differ = 0;
        for (int y = 0; y < sp.cellH; ++y)
          for (int x = 0; x < sp.cellW; ++x)
            differ += p->rgb[size_t(y) * p->w + c * sp.cellW + x] != p->rgb[size_t(y) * p->w + d * sp.cellW + x];
        EXPECT_GE(differ, 8) << "same as cell " << d;
      }
    }
  }
}

// Where the creature table names a muzzle, the shot starts next to the creature's own picture
// in its first cell (within the shot's 12-pixel radius and a few pixels of air), not in mid-air.
TEST_F(EnemySheets, ShotsLeaveFromTheCreature) {
  for (size_t i = 0; i < kSheetCount; ++i) {
    const Picture* p = sheet(i);
    const Sheet& s = kSheets[i];
    const Species& sp = kSpecies[s.species];
    if (!p || (sp.muzzleX == 0 && sp.muzzleY == 0)) continue;
    SCOPED_TRACE(s.file);
    Point m = muzzlePoint(s);
    double nearest = 1e9;
    for (int y = 0; y < sp.cellH; ++y)
      for (int x = 0; x < sp.cellW; ++x)
        if (p->drawn(x, y)) nearest = std::min(nearest, std::hypot(x + 0.5 - m.x, y + 0.5 - m.y));
    EXPECT_LE(nearest, 16.0) << "muzzle at " << m.x << ", " << m.y;
  }
}

// Variants of one creature in different colour words differ clearly in their average colour.
TEST_F(EnemySheets, ColourVariantsOfACreatureAreToldApart) {
  struct Mean {
    double r, g, b;
  };
  std::vector<Mean> means(kSheetCount, Mean{0, 0, 0});
  for (size_t i = 0; i < kSheetCount; ++i) {
    const Picture* p = sheet(i);
    if (!p) continue;
    double n = 0;
    for (uint32_t c : p->rgb)
      if (c != kKeyRgb) {
        means[i].r += (c >> 16) & 255, means[i].g += (c >> 8) & 255, means[i].b += c & 255;
        ++n;
      }
    if (n > 0) means[i] = {means[i].r / n, means[i].g / n, means[i].b / n};
  }
  for (size_t i = 0; i < kSheetCount; ++i)
    for (size_t j = i + 1; j < kSheetCount; ++j) {
      if (kSheets[i].species != kSheets[j].species) continue;
      if (std::string(kSheets[i].palette) == kSheets[j].palette) continue;  // the same colours, another rank
      double d = std::hypot(means[i].r - means[j].r, means[i].g - means[j].g, means[i].b - means[j].b);
      EXPECT_GE(d, 28.0) << kSheets[i].file << " and " << kSheets[j].file << " look alike";
    }
}

}  // namespace
