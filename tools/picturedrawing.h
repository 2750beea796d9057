#pragma once

#include "picturedescription.h"

#include <QImage>

// The picture as its description gives it: ground, question text, answer labels.
QImage drawPicture(const PictureDescription &picture);
