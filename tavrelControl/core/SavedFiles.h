// Rewriting the small files the system keeps (saved lists, version file). The new content is
// written beside the old file and renamed into place, so that a process that dies in the middle
// leaves either the old file or the new one, never half of one.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/StoredFiles.h"

namespace tavrel {

// Replaces the content of `path` with `content`. Returns false (and leaves the old file) when
// the file cannot be written.
bool rewriteFile(const QString &path, const QByteArray &content);

// A process killed while it rewrites a file can leave its scratch file beside it: the file's
// name, a dot and six letters or digits. Removes those of every stored file (kStoredFiles;
// plain files only, nothing else in their folders); the library does so when it starts.
void removeRewriteLeftovers();

} // namespace tavrel
