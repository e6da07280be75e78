#pragma once

#include <QByteArray>
#include <QString>

// Qt's INI reader decodes every value stored in binary form ("@Variant(...)") through QDataStream,
// whose decoders trust the counts they read: a damaged or hostile value can make them loop or
// allocate without bound. The bytes of a settings file are checked here before Qt decodes them.
namespace stored_values_check
{

// Why the file cannot be decoded safely: the first value stored in binary form that holds a type
// the settings never write, or sizes its bytes cannot hold ("line 2: ..."). "" when every value is
// sound. The values are found and unescaped as Qt's INI reader finds and unescapes them.
QString problemOfIniFile(const QByteArray &bytes);

} // namespace stored_values_check
