// Texts that public trivia databases export with HTML character references
// ("&quot;", "&#039;", "&eacute;") turned back into the characters they stand for.
#pragma once

#include <QString>

// A reference the table does not know, or a malformed one, stays as written.
QString DecodeHtmlEntities(const QString& text);
