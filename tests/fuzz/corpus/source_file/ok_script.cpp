#include "x.h"
void f() { load("materials/stone.mat"); load("stone.mat"); char c = '"'; }
