// Partner prices of an article (ARTKOMIT): a net price in dinars, one in
// euros and a discount per warehouse, article and partner.
#pragma once

void ArtCenePoKomit();  // list of the partner prices of the article in the ARTIKLI buffer
void UpdateARTKOMIT();  // form of one partner price, on the ARTK buffer
