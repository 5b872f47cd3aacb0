// The producers (brands) of the goods library: the list that is also the
// producer picker of the system, its form, its print and the producer
// question of the supplier stock import.
#pragma once
#include "modules/goods/goodsrow.h"

void BrowseBrand();    // "PROIZVOĐAČI": list and pick list (BRAND buffer)
void UpdateBRAND();    // "Form BRAND": one producer
void IspisBrendova();  // printed list of producers; takes QUERYRESULT
void kojibrand();      // "IZABERI BRAND": the producer, into PROIZVODJAC
