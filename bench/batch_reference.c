/* The yardstick for the batch modes: a small C program that starts and exits at once. */
int main(void) {
  return 0;
}
