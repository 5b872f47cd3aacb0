// The year opening of stock: the dialog PS_ROB and the run CREATE_PSROB,
// which carries the stock of every article and warehouse from the previous
// business year's journal into this year's as opening lines (voucher "K"
// "/PS" of 1 January, SIMBOL 99, LASTUSER 33) with one opening voucher header
// per warehouse. The dialog leaves its choices in the library's MAGACIN
// ("000" or blank: every warehouse) and ZBIRNA (on: negative quantities and
// values without quantity are carried too).
#pragma once

void PS_ROB();
void CREATE_PSROB();
