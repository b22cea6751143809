/* The yardstick for the programs' start-up: a small dialog program linked with ncurses only.
 * Like any ncursesw program that shows more than ASCII it takes the locale. In a terminal it draws
 * a framed window and waits for a key; with --headless it draws the same into a terminal on
 * /dev/null and exits. */
#include <curses.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>

static void draw_dialog(void) {
  WINDOW* dialog;
  start_color();
  init_pair(1, COLOR_YELLOW, COLOR_BLUE);
  mvaddstr(0, 2, "F1 help   F10 exit");
  dialog = newwin(8, 42, 8, 19);
  wbkgd(dialog, COLOR_PAIR(1));
  box(dialog, 0, 0);
  mvwaddstr(dialog, 3, 4, "A small dialog linked with ncurses");
  refresh();
  wrefresh(dialog);
  delwin(dialog);
}

int main(int argc, char** argv) {
  setlocale(LC_ALL, "");
  if (argc > 1 && strcmp(argv[1], "--headless") == 0) {
    FILE* out = fopen("/dev/null", "w");
    SCREEN* screen = out ? newterm("xterm-256color", out, stdin) : NULL;
    if (screen == NULL) return 1;
    draw_dialog();
    endwin();
    delscreen(screen);
    fclose(out);
    return 0;
  }
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  draw_dialog();
  getch();
  endwin();
  return 0;
}
