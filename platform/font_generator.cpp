// Placeholder generator: writes an empty font until the real generator lands.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) return 1;
  std::fputs("#include \"platform/font.h\"\nnamespace platform {\nconst std::array<Glyph, 256>& "
             "vga_font() { static const std::array<Glyph, 256> font{}; return font; }\n}\n", out);
  return std::fclose(out) == 0 ? 0 : 1;
}
