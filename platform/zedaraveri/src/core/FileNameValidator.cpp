#include <zedaraveri/core/FileNameValidator.h>
#include <zedaraveri/core/FileName.h>

namespace core
{

FileNameValidator::FileNameValidator(QObject *parent)
	: QValidator(parent)
{
}

QValidator::State FileNameValidator::validate(QString &input, int &pos) const
{
	// The cursor keeps its place after the characters that stay, so a pasted "a/b" leaves it behind "ab".
	int removedBeforeCursor = 0;
	for (int i = 0; i < input.size() && i < pos; ++i)
		if (isForbiddenFileNameCharacter(input.at(i)))
			++removedBeforeCursor;
	input = convertToValidFileName(input, QString());
	pos = qBound(0, pos - removedBeforeCursor, input.size());
	return input.isEmpty() ? Intermediate : Acceptable;
}

void FileNameValidator::fixup(QString &input) const
{
	input = convertToValidFileName(input, QString());
}

} // namespace core
