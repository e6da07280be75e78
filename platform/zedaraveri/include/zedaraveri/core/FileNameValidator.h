#pragma once

#include <QValidator>

namespace core
{

// Keeps a line edit's text a valid file name as the user types: characters no file name may hold
// are dropped (see convertToValidFileName); an empty text is Intermediate.
class FileNameValidator : public QValidator
{
	Q_OBJECT

public:
	explicit FileNameValidator(QObject *parent = nullptr);

	State validate(QString &input, int &pos) const override;
	void fixup(QString &input) const override;
};

} // namespace core
