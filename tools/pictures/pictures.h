#pragma once
// The parts of the picture generator. Each returns its pictures by file name; main writes them.

#include <QImage>
#include <QString>
#include <vector>

#include "picture_words.h"
#include "placed_text.h"

class QPainterPath;
class QPointF;

namespace munchy::tools::pictures {

struct NamedPicture {
  QString name;  // file name, relative to the folder it belongs in
  QImage image;
};

// "mun.bmp", "ghost.bmp", "bghost.bmp", "dot.bmp", "pdot.bmp".
std::vector<NamedPicture> MakeSprites();

// "title.bmp", "statbar.bmp" and the four message pictures: the pictures with words, in the
// language of words.
std::vector<NamedPicture> MakeScreens(const PictureWords& words);
// Every text those pictures hold, in its box and font, in the order they are drawn.
std::vector<PlacedText> ScreenTexts(const PictureWords& words);

// The editor's "start.bmp", "0.bmp" and "1.bmp" to "F.bmp".
std::vector<NamedPicture> MakeEditorPictures();

// The editor's tool icons, "toolicons/path.png" and the rest, 16 x 16 with an alpha channel.
std::vector<NamedPicture> MakeToolIcons();

// "dl_lostlife.bmp", "dl_died.bmp", "dl_lcomp.bmp", "dl_gcomp.bmp", and their texts.
std::vector<NamedPicture> MakeDialogPictures(const PictureWords& words);
std::vector<PlacedText> DialogTexts(const PictureWords& words);

// The desktop icons "hicolor/NxN/apps/gulpo.png" (the game) and ".../muned.png" (the editor),
// with an alpha channel, at every size of IconSizes().
const std::vector<int>& IconSizes();
std::vector<NamedPicture> MakeIcons();

// Shapes shared by the screens.
QPainterPath StarPath(const QPointF& centre, double outer, double inner, int points, double turnDegrees);

}  // namespace munchy::tools::pictures
