#include <zedaraveri/core/FileNameValidator.h>
#include <zedaraveri/core/FileName.h>

// STUB: replaced by the real validator.
namespace core
{
FileNameValidator::FileNameValidator(QObject *parent) : QValidator(parent) {}
QValidator::State FileNameValidator::validate(QString &, int &) const { return Acceptable; }
void FileNameValidator::fixup(QString &) const {}
QString convertToValidFileName(const QString &name, const QString &) { return name; }
} // namespace core
