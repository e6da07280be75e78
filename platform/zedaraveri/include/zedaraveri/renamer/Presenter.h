#pragma once

#include <zedaraveri/SelectorType.h>

#include <Orvanta/String.h>

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace renamer
{

// The batch renamer: renames every selected item of one kind (nodes, materials, properties,
// assets) with one rule. Each tool that owns a selection registers a handler for its kind; the
// renamer calls it with the renaming function, and the tool applies it to its selected items.
// The rule's parameters persist between sessions through loadParams/saveParams.
class Presenter : public QObject
{
	Q_OBJECT

public:
	// Old name in, new name out.
	using RenameFunction = std::function<Orvanta::String(const QString &)>;
	using Handler = std::function<void(const RenameFunction &)>;

	explicit Presenter(QWidget *parent = nullptr);
	~Presenter() override;

	// A later registration for the same kind replaces the earlier one; an empty handler removes it.
	void registerSelection(OrvantaEditor::SelectorType type, Handler handler);
	bool isRegistered(OrvantaEditor::SelectorType type) const;
	// Hands the function to the handler of that kind; false when none is registered.
	bool rename(OrvantaEditor::SelectorType type, const RenameFunction &function) const;

	void loadParams(const QVariantHash &params);
	QVariantHash saveParams() const;

private:
	QHash<int, Handler> handlers_;
	QVariantHash params_;
};

} // namespace renamer
