#include "build_tool/ui/AssemblyFileNameValidator.h"

namespace build
{

AssemblyFileNameValidator::AssemblyFileNameValidator(QObject *parent)
	: core::FileNameValidator(parent)
{
}

QValidator::State AssemblyFileNameValidator::validate(QString &input, int &pos) const
{
	core::FileNameValidator::validate(input, pos);
	return Acceptable;
}

} // namespace build
