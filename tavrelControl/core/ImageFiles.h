// The files under "/tmp/" that downloaded images are stored in, named after their URL.
//
// A picture's file name is the URL's last segment (the text after its last "/", the whole URL
// when it has none) without its last four characters (a shorter segment stays whole), cut at a
// NUL, as UTF-8. The head unit builds the path "/tmp/" + name in a 256-byte buffer, so a name
// keeps at most kImageNameMaxBytes bytes, cut before a character that would not fit whole.
// The image download stores the picture under that name, and a list model that shows a
// picture carries the same name (imageNameColumn, ModelColumns.h), so that QML finds the file
// as "/tmp/" followed by it.
#pragma once

#include <QString>

namespace tavrel {

// Bytes of a picture's name: the 255 of the path buffer after "/tmp/".
constexpr int kImageNameMaxBytes = 255 - 5;

// The name under which the picture of `url` is stored.
QString imageFileName(const QString &url);

// The folder of the pictures: "/tmp/" (through systemPath).
QString imageFolder();

// The file the picture of `url` is stored in: the folder followed by its name, at most 255
// bytes of UTF-8 (a longer folder, under TAVREL_ROOT, shortens the name the same way).
QString imageFilePath(const QString &url);

} // namespace tavrel
