#pragma once

#include <zedaraveri/SelectorType.h>

#include <Orvanta/String.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace renamer
{

// The batch renamer: renames every selected item of one kind (nodes, materials, properties,
// assets) with one rule. Each tool that owns a selection registers a handler for its kind; the
// renamer calls it with the renaming function, and the tool applies it to its selected items.
// The rule's parameters persist between sessions through loadParams/saveParams; the batch rename
// window (a tool window of the parent widget, built when first shown) edits them.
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

	// Keys "find", "replace", "prefix", "suffix" (texts) and "kind" (a SelectorType number); other
	// keys are kept as they are.
	void loadParams(const QVariantHash &params);
	QVariantHash saveParams() const;

	// The rule: every occurrence of find becomes replace (when find is not empty), then prefix +
	// name + suffix. A rule that would leave no name at all keeps the old one.
	static Orvanta::String applyRule(const QVariantHash &params, const QString &name);

	bool isBatchRenamerVisible() const;
	void showBatchRenamer();
	void hideBatchRenamer();
	// Null until the window is first shown.
	QWidget *window() const;

private:
	void buildWindow();
	void showParams();
	void renameSelection();

	QHash<int, Handler> handlers_;
	QVariantHash params_;
	QPointer<QWidget> window_;
	QComboBox *kind_ = nullptr;
	QHash<QString, QLineEdit *> edits_; // by parameter key
	QLabel *status_ = nullptr;
};

} // namespace renamer
