// contactsheet <data dir> <out.png> [--only TEXT] [--boxes]
// Lays every picture of the game's picture tables (start-up, weapons, menus and scenes) and every
// enemy sheet that exists in the data folder onto one sheet: its name and cell layout above it,
// every cell framed and numbered, small cells shown at twice their size, the transparent green
// shown as a grey checkerboard. --only keeps the pictures whose file name contains TEXT; --boxes
// marks on the enemy sheets each creature's body box (yellow dots) and where its shots start (a
// red cross).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/asset_tables.h"
#include "enemy_sheets.h"
#include "gfx.h"

using namespace gfx;

namespace {

struct Entry {
  std::string name;  // file name inside the data folder
  int cells, columns, cellW, cellH;
  const enemysheets::Sheet* enemy = nullptr;
};

// Marks the enemy's body box and shot origin on one cell drawn at (ox, oy), magnified by scale.
void markEnemyCell(Image& out, const enemysheets::Sheet& sheet, int ox, int oy, int scale) {
  const enemysheets::Species& sp = enemysheets::kSpecies[sheet.species];
  const enemysheets::Box& b = sp.body;
  Colour dot = rgb(255, 240, 60);
  for (int x = b.left * scale; x < b.right * scale; x += 3) {
    out.set(ox + x, oy + b.top * scale, dot);
    out.set(ox + x, oy + b.bottom * scale - 1, dot);
  }
  for (int y = b.top * scale; y < b.bottom * scale; y += 3) {
    out.set(ox + b.left * scale, oy + y, dot);
    out.set(ox + b.right * scale - 1, oy + y, dot);
  }
  // A right-facing enemy's shots start centred here.
  enemysheets::Point m = enemysheets::muzzlePoint(sheet);
  int cx = ox + int(m.x * scale), cy = oy + int(m.y * scale);
  for (int k = -3; k <= 3; ++k) {
    out.set(cx + k, cy, rgb(255, 40, 40));
    out.set(cx, cy + k, rgb(255, 40, 40));
  }
}

std::string fileName(const char* gamePath) {
  std::string s = gamePath;
  size_t p = s.find_last_of('\\');
  return p == std::string::npos ? s : s.substr(p + 1);
}

bool load(const std::string& path, Image& out) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  out = Image(c->w, c->h);
  for (int y = 0; y < c->h; ++y)
    for (int x = 0; x < c->w; ++x)
      out.px[size_t(y) * c->w + x] = static_cast<uint32_t*>(c->pixels)[size_t(y) * (c->pitch / 4) + x] | 0xFF000000u;
  SDL_FreeSurface(c);
  return true;
}

// One laid-out block: the label and the framed, numbered sheet.
Image block(const Entry& e, const Image& pic, bool boxes) {
  bool single = e.cells == 0;
  int cw = single ? pic.w : e.cellW, ch = single ? pic.h : e.cellH;
  int cols = single ? 1 : e.columns;
  int count = single ? 1 : e.cells;
  int rows = (count + cols - 1) / cols;
  int scale = std::max(cw, ch) <= 48 ? 2 : 1;
  const int gap = 2;
  int gw = cols * (cw * scale + gap) + gap, gh = rows * (ch * scale + gap) + gap;
  std::string label = e.name;
  if (!single)
    label += "  " + std::to_string(e.cells) + " cells " + std::to_string(e.columns) + "x" + std::to_string(rows) +
             " of " + std::to_string(cw) + "x" + std::to_string(ch);
  else
    label += "  " + std::to_string(pic.w) + "x" + std::to_string(pic.h);
  bool wrongSize = !single && (pic.w < e.columns * cw || pic.h < rows * ch);
  if (wrongSize) label += "  SIZE " + std::to_string(pic.w) + "x" + std::to_string(pic.h) + "!";
  Image text = renderText(label, 13, wrongSize ? rgb(255, 120, 120) : rgb(240, 240, 250));
  Image out(std::max(gw, text.w + 4), gh + text.h + 4, rgb(44, 44, 56));
  out.blit(text, 2, 1);
  int top = text.h + 3;
  out.fillRect(0, top, gw, gh, rgb(255, 0, 200));
  for (int k = 0; k < count; ++k) {
    int cx = k % cols, cy = k / cols;
    int ox = gap + cx * (cw * scale + gap), oy = top + gap + cy * (ch * scale + gap);
    for (int y = 0; y < ch * scale; ++y)
      for (int x = 0; x < cw * scale; ++x) {
        Colour c = pic.get(cx * cw + x / scale, cy * ch + y / scale);
        if (c == kKey) c = ((x / 4 + y / 4) & 1) ? rgb(150, 150, 160) : rgb(120, 120, 130);
        out.set(ox + x, oy + y, c);
      }
    if (boxes && e.enemy) markEnemyCell(out, *e.enemy, ox, oy, scale);
    if (!single) {
      Image n = renderText(std::to_string(k), 10, rgb(255, 255, 120), 1, rgb(20, 20, 30));
      out.blit(n, ox + 1, oy);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: contactsheet <data dir> <out.png> [--only TEXT] [--boxes]\n");
    return 2;
  }
  std::string dir = argv[1];
  std::string only;
  bool boxes = false;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else if (a == "--boxes")
      boxes = true;
  }
  std::vector<Entry> entries;
  for (const ImageAsset& a : kStartupImages) entries.push_back({fileName(a.path), a.cells, a.columns, a.cellW, a.cellH});
  for (const ImageAsset& a : kChargeShotImages) entries.push_back({fileName(a.path), a.cells, a.columns, a.cellW, a.cellH});
  for (int i = 0; i < 2; ++i)  // the second charge sparkle repeats the first's file
    entries.push_back({fileName(kChargeSparkleImages[i].path), kChargeSparkleImages[i].cells,
                       kChargeSparkleImages[i].columns, kChargeSparkleImages[i].cellW, kChargeSparkleImages[i].cellH});
  for (auto& set : kSwordImages)
    for (const ImageAsset& a : set) entries.push_back({fileName(a.path), a.cells, a.columns, a.cellW, a.cellH});
  entries.push_back({fileName(kNeedleTrapImage), 0, 0, 0, 0});
  entries.push_back({fileName(kGameOverImage), 0, 0, 0, 0});
  // The menus' and scenes' own pictures.
  auto single = [&entries](const char* path) { entries.push_back({fileName(path), 0, 0, 0, 0}); };
  single(kStatusMenuImage);
  single(kWorldMapImage);
  for (const char* p : kShopWindowImages) single(p);
  for (const char* p : kHomeImages) single(p);
  entries.push_back({fileName(kConfigWindowImage.path), kConfigWindowImage.cells, kConfigWindowImage.columns,
                     kConfigWindowImage.cellW, kConfigWindowImage.cellH});
  for (const char* p : kEndingImages) single(p);
  single(kScoreImage);
  single(kWindowIconImage);
  // Pictures the content names: the dungeon shops and their keepers.
  for (const char* p : {"bg_shop02.png", "bg_shop03.png", "chara_shop01.png", "chara_shop02.png"})
    entries.push_back({p, 0, 0, 0, 0});
  for (const enemysheets::Sheet& sheet : enemysheets::kSheets) {
    const enemysheets::Species& sp = enemysheets::kSpecies[sheet.species];
    entries.push_back({sheet.file, sp.cells, sp.cells, sp.cellW, sp.cellH, &sheet});
  }

  std::vector<Image> blocks;
  int missing = 0;
  for (const Entry& e : entries) {
    if (!only.empty() && e.name.find(only) == std::string::npos) continue;
    Image pic;
    if (!load(dir + "/" + e.name, pic)) {
      ++missing;
      continue;
    }
    blocks.push_back(block(e, pic, boxes));
  }
  if (blocks.empty()) {
    std::fprintf(stderr, "contactsheet: no pictures found in %s\n", dir.c_str());
    return 1;
  }
  // Shelf packing, widest first inside a fixed page width.
  const int pageW = 1600;
  int width = pageW;
  for (auto& b : blocks) width = std::max(width, b.w + 8);
  std::vector<std::pair<int, int>> pos(blocks.size());
  int x = 4, y = 4, shelf = 0;
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (x + blocks[i].w + 4 > width) {
      x = 4;
      y += shelf + 6;
      shelf = 0;
    }
    pos[i] = {x, y};
    x += blocks[i].w + 8;
    shelf = std::max(shelf, blocks[i].h);
  }
  Image page(width, y + shelf + 4, rgb(28, 28, 36));
  for (size_t i = 0; i < blocks.size(); ++i) page.blit(blocks[i], pos[i].first, pos[i].second, false);
  if (!page.savePng(argv[2])) return 1;
  std::printf("contactsheet: %zu pictures, %d not found, %dx%d\n", blocks.size(), missing, page.w, page.h);
  return 0;
}
