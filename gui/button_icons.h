// Buttons that a window gives an icon file's name instead of a caption
// ("4.ico", "Video Reel.ico"): the known names are drawn here (standard
// icons of the style or small pictures painted in code); an unknown name
// keeps a readable caption, the name without its extension.
#pragma once
#include <QIcon>
#include <QString>

#include <string>

namespace dh::gui {

// True when a button's text is an icon file's name (ends in ".ico").
bool isIconName(const std::string& text);
// The icon drawn for a known icon name; a null icon for an unknown one.
QIcon iconForName(const std::string& name);
// The caption a button shows for an icon name it has no icon for:
// "web_find.ico" shows "web_find".
QString captionForIconName(const std::string& name);

}  // namespace dh::gui
