/*
 * Help-context names given as enumerators, a const int and a #define.
 */
#ifndef HELPCTX_H
#define HELPCTX_H
enum {
  hcFirst = 100,
  hcSecond = 101,
  hcA = 3, hcB = 4;
};
const int hcX = 400;
#define hcY 401
#endif
