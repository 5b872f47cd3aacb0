// The catalogue article pick list and the article-information list and form
// of the goods library.
#pragma once

void SviArtikli();
void BrowseARTINFO();
void UpdateARTINFO();
