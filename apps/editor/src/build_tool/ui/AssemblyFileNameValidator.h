#pragma once

#include <zedaraveri/core/FileNameValidator.h>

namespace build
{

// The Project Name field's validator: it cleans the text as a file name validator does but never
// blocks editing; a name that cannot name the build's folder is refused when the build starts.
class AssemblyFileNameValidator : public core::FileNameValidator
{
	Q_OBJECT

public:
	explicit AssemblyFileNameValidator(QObject *parent = nullptr);

	State validate(QString &input, int &pos) const override;
};

} // namespace build
