#include "cleaner/model/IgnoreList.h"

// STUB: replaced by the real ignore file.
namespace cleaner
{

QString ignore_file_path() { return QString(); }
bool read_ignore_file(QString &) { return false; }
bool write_ignore_file(const QString &) { return false; }
bool remove_ignore_file() { return true; }
QStringList load_ignore_list() { return default_ignore_list(); }
bool save_ignore_list(const QStringList &) { return false; }
QStringList default_ignore_list() { return {QStringLiteral("/screenshots/*")}; }
QString ignore_path(const as::AssetManager &, const Orvanta::OGUID &) { return QString(); }
QString ignore_path(const QString &) { return QString(); }

} // namespace cleaner
