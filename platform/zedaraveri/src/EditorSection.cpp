#include <zedaraveri/EditorSection.h>

#include <zedaraveri/ConfigFile.h>

namespace
{
const QString languageKey = QStringLiteral("Editor/language");
}

EditorSection::EditorSection(ConfigFile *file)
	: file_(file)
{
}

QString EditorSection::getLanguageName() const
{
	return file_->getString(languageKey, QString());
}

void EditorSection::setLanguageName(const QString &language)
{
	file_->set(languageKey, language);
}

void EditorSection::resetLanguageNameCompletely()
{
	file_->remove(languageKey);
}
