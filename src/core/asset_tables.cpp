/*
 * Fixed tables of picture paths and sheet layouts that the image loaders and the scenes read. Each
 * ImageAsset row gives a path that assetPath joins to the working directory, then the number of
 * cells to cut, the grid and the cell size; a row with zero cells loads as one whole picture.
 * kStartupImages is indexed by the StartupImage enum, so adding, removing or moving a row here
 * must be matched in the enum and in kStartupImageCount. Cell counts must fit the handle arrays in
 * ImageModule: 96 per start-up sheet (pat_bullet02 uses all 96), 4 for the charge shot, 15 for the
 * sparkle and 8 per sword pose.
 */
#include "core/asset_tables.h"

// clang-format off
const ImageAsset kStartupImages[kStartupImageCount] = {
  // path                              cells cols rows  w    h
  {"\\data\\pat_player.png",            19,  5,  4,  64,  64},
  {"\\data\\pat_player_shot1a.png",     19,  5,  4,  64,  64},
  {"\\data\\pat_player_shot1b.png",     19,  5,  4,  64,  64},
  {"\\data\\pat_player_shot2a.png",     19,  5,  4,  64,  64},
  {"\\data\\pat_player_shot2b.png",     19,  5,  4,  64,  64},
  {"\\data\\pat_player_shot3a.png",     19,  5,  4,  64,  64},
  {"\\data\\pat_player_shot3b.png",     19,  5,  4,  64,  64},
  {"\\data\\pat_player_dash.png",       14,  4,  4,  64,  64},
  {"\\data\\pat_bullet01.png",          42,  6,  7,  24,  24},
  {"\\data\\pat_bullet02.png",          96, 12,  8,  24,  24},
  {"\\data\\chip_itembox.png",           4,  4,  1,  32,  32},
  {"\\data\\chip_cube.png",             18,  6,  3,  32,  32},
  {"\\data\\pat_item.png",              42,  6,  7,  32,  32},
  {"\\data\\st_bullet.png",              5,  5,  1,  32,  32},
  {"\\data\\st_life_bar.png",            6,  6,  1,   8,  19},
  {"\\data\\st_magic_bar.png",           7,  7,  1,   8,  14},
  {"\\data\\st_exp_bar.png",             4,  4,  1,   8,  14},
  {"\\data\\st_enemy_bar.png",           6,  6,  1,   8,  15},
  {"\\data\\st_level_bar.png",           6,  6,  1,   5,  24},
  {"\\data\\st_item.png",                2,  2,  1,  24,  24},
  {"\\data\\st_itemicon.png",           48, 16,  3,  32,  32},
  {"\\data\\st_field_icon.png",          8,  8,  1,  32,  32},
  {"\\data\\st_font.png",               11, 11,  1,  12,  18},
  {"\\data\\st_font2.png",              14, 14,  1,   7,   9},
  {"\\data\\st_font3.png",              11, 11,  1,  12,  15},
  {"\\data\\st_status1.png",             0,  0,  0,   0,   0},
  {"\\data\\st_status2.png",             0,  0,  0,   0,   0},
  {"\\data\\st_status3.png",             0,  0,  0,   0,   0},
  {"\\data\\st_change_window.png",       2,  1,  2, 192, 192},
  {"\\data\\st_cursor1.png",             0,  0,  0,   0,   0},
  {"\\data\\st_cursor2.png",             0,  0,  0,   0,   0},
  {"\\data\\st_budstate.png",            6,  3,  2,  64,  32},
  {"\\data\\st_levelup.png",             0,  0,  0,   0,   0},
  {"\\data\\mask_candle.png",            0,  0,  0,   0,   0},
  {"\\data\\ef_shot1.bmp",               8,  8,  1,  40,  40},
  {"\\data\\ef_shot2.bmp",               8,  8,  1,  40,  40},
  {"\\data\\ef_shot3.bmp",               8,  8,  1,  40,  40},
  {"\\data\\ef_shot4.bmp",               8,  8,  1,  40,  40},
  {"\\data\\ef_shot5.bmp",               8,  8,  1,  40,  40},
  {"\\data\\ef_chargeshot.bmp",         12,  8,  2,  80,  80},
  {"\\data\\ef_doublejump.bmp",          8,  4,  2,  96,  16},
  {"\\data\\ef_bullet_change.bmp",      16, 16,  1,  40,  40},
  {"\\data\\st_star.png",                6,  6,  1,  32,  32},
  {"\\data\\ef_hit01.bmp",               8,  8,  1,  24,  24},
  {"\\data\\ef_hit02.bmp",              16, 13,  2,  48,  48},
  {"\\data\\ef_hit03.bmp",              12,  5,  3, 128, 128},
  {"\\data\\ef_hit_blast.bmp",          16,  8,  2,  80,  80},
  {"\\data\\ef_sword_hit01.bmp",         8,  8,  1,  80,  80},
  {"\\data\\ef_bom01.bmp",              24,  8,  3,  80,  80},
  {"\\data\\ef_block_break.bmp",        16,  8,  2,  48,  48},
  {"\\data\\ef_block_create.bmp",       16,  8,  2,  64,  64},
};

// Indexed by the tier that loadWeaponImages picks: charge level 5 gives tier 1, which loads
// ef_chargeshot2.bmp as four 128 x 64 cells in one row.
const ImageAsset kChargeShotImages[3] = {
  {"\\data\\ef_chargeshot1.bmp", 4, 4, 1, 128, 64},
  {"\\data\\ef_chargeshot2.bmp", 4, 4, 1, 128, 64},
  {"\\data\\ef_chargeshot3.bmp", 4, 4, 1, 128, 64},
};
// Uses the same tier index as the charge shots; each sheet is 15 cells in a 5 x 3 grid, which
// fills all of chargeSparkle.
const ImageAsset kChargeSparkleImages[3] = {
  {"\\data\\ef_charge1.bmp", 15, 5, 3, 64, 64},
  {"\\data\\ef_charge2.bmp", 15, 5, 3, 96, 96},
  {"\\data\\ef_charge2.bmp", 15, 5, 3, 96, 96},
};
// The first index is the blade (0 plain, 1 drain blade) and the second is the pose loaded into
// sword[0..2]; each sheet gives 8 cells, 2 columns by 4 rows.
const ImageAsset kSwordImages[2][3] = {
  {{"\\data\\pat_player_sword1.png",        8, 2, 4, 128, 64},
   {"\\data\\pat_player_sword_jump1.png",   8, 2, 4,  96, 64},
   {"\\data\\pat_player_sword_squats1.png", 8, 2, 4,  96, 64}},
  {{"\\data\\pat_player_sword2.png",        8, 2, 4, 128, 64},
   {"\\data\\pat_player_sword_jump2.png",   8, 2, 4,  96, 64},
   {"\\data\\pat_player_sword_squats2.png", 8, 2, 4,  96, 64}},
};

// The needle trap's file name is Japanese: kept in UTF-8 here, converted where it is used.
const char* const kNeedleTrapImage = "\\data\\enemy_ニードルトラップ.png";
// These are single pictures loaded by the scenes that show them, not by loadStartupImages.
const char* const kLogoImage = "\\data\\circle_logo.png";
const char* const kGameOverImage = "\\data\\st_gameover.png";
const char* const kTitleImages[5] = {
  "\\data\\bg_title05.png", "\\data\\bg_title01.png", "\\data\\bg_title02.png",
  "\\data\\st_title_window01.png", "\\data\\st_title_window02.png",
};
// Six pages; the first index is the page, with bg_opening1 at index 0.
const char* const kOpeningImages[6][2] = {
  {"\\data\\bg_opening1-1.png", "\\data\\bg_opening1-2.png"},
  {"\\data\\bg_opening2-1.png", "\\data\\bg_opening2-2.png"},
  {"\\data\\bg_opening3-1.png", "\\data\\bg_opening3-2.png"},
  {"\\data\\bg_opening4-1.png", "\\data\\bg_opening4-2.png"},
  {"\\data\\bg_opening5-1.png", "\\data\\bg_opening5-2.png"},
  {"\\data\\bg_opening6-1.png", "\\data\\bg_opening6-2.png"},
};
// Each style has two cells stacked in one column (1 column, 2 rows), and each cell is the full
// window size, 544 x 160 for style 0.
const ImageAsset kMessageWindowImages[3] = {
  {"\\data\\st_msg_window01.png", 2, 1, 2, 544, 160},
  {"\\data\\st_msg_window02.png", 2, 1, 2, 480, 104},
  {"\\data\\st_msg_window03.png", 2, 1, 2, 480, 104},
};
const char* const kStatusMenuImage = "\\data\\st_menu_window.png";
const char* const kWorldMapImage = "\\data\\st_map_window.png";
// The shop's frame and its background are two separate files, not one cut sheet.
const char* const kShopWindowImages[2] = {"\\data\\st_shop_window01.png", "\\data\\st_shop_window02.png"};
const char* const kHomeImages[3] = {
  "\\data\\bg_home01.png", "\\data\\st_home_window01.png", "\\data\\st_home_window02.png",
};
// Uses the same stacked two-cell layout as the message windows, with each cell 480 x 320.
const ImageAsset kConfigWindowImage = {"\\data\\st_config_window.png", 2, 1, 2, 480, 320};
// The eight ending pictures, with bg_ending_01 at index 0.
const char* const kEndingImages[8] = {
  "\\data\\bg_ending_01.png", "\\data\\bg_ending_02.png", "\\data\\bg_ending_03.png",
  "\\data\\bg_ending_04.png", "\\data\\bg_ending_05.png", "\\data\\bg_ending_06.png",
  "\\data\\bg_ending_07.png", "\\data\\bg_ending_08.png",
};
// Like the other single pictures, these paths are joined to the working directory before they are
// loaded.
const char* const kScoreImage = "\\data\\bg_score.png";
const char* const kWindowIconImage = "\\data\\icon.png";
// clang-format on
