// The supplier catalogue windows of the goods library.
#pragma once

void BrowseDArtikli();        // "RASPOLOŽIVI LAGER DOBAVLJAČA": the catalogue list
void UpdateDARTIKLI();        // "Form DARTIKLI": one catalogue row
void IspisDArtikli();         // printed stock list of the catalogue; takes QUERYRESULT
void PREUZIMANJEDARTIKALA();  // supplier stock import for a producer
