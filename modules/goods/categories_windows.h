// The article categories and attributes of the goods library: the category
// list (also the category picker of the system), its form and print, the
// attribute definitions of a category and the attribute values of an article.
#pragma once

void BrowseKategorijeART();  // "KATEGORIJE ARTIKALA": list and pick list (KATARTIK buffer)
void UpdateKATARTIK();       // "Form KATARTIK": one category
void IspisKategorijaART();   // placeholder of a category print
void BrowseAKAT();           // "ATRIBUTI KATEGORIJE": the definitions of the category in the buffer
void UpdateAKAT();           // "Form AKAT": one attribute definition
void AtributiArtikla();      // "ATRIBUTI ARTIKLA": the values of the article in the buffer
void BrowseAtArt();          // "ATRIBUTI ARTIKALA": the value rows of every article
void UpdateAARTIKLI();       // "Form AARTIKLI": one article's value row
