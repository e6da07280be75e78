#pragma once

#include <Orvanta/OGUID.h>

#include <QMetaType>
#include <QObject>
#include <QVector>

class EditorLogic;

namespace sh
{
class ShortcutManager;
}

namespace CurveEditor
{

// The curves open in the curve editor, each owned by a node, a material or a property. A curve
// closes when its owner is removed, so the editor never edits a curve of something gone.
class Manager : public QObject
{
	Q_OBJECT

public:
	struct Owner
	{
		enum Kind
		{
			NODE,
			MATERIAL,
			PROPERTY,
		};
		Kind kind = NODE;
		int node = -1;
		Orvanta::OGUID guid;

		static Owner ofNode(int id) { return {NODE, id, Orvanta::OGUID()}; }
		static Owner ofMaterial(const Orvanta::OGUID &guid) { return {MATERIAL, -1, guid}; }
		static Owner ofProperty(const Orvanta::OGUID &guid) { return {PROPERTY, -1, guid}; }
		friend bool operator==(const Owner &a, const Owner &b)
		{
			return a.kind == b.kind && a.node == b.node && a.guid == b.guid;
		}
	};

	Manager(EditorLogic *logic, QObject *parent = nullptr);
	~Manager() override;

	void init(sh::ShortcutManager *shortcutManager);

	void open(const Owner &owner);
	void close(const Owner &owner);
	bool isOpen(const Owner &owner) const { return open_.contains(owner); }
	const QVector<Owner> &getOpen() const { return open_; }

	void removedNode(int id);
	void removedMaterial(const Orvanta::OGUID &guid);
	void removedProperty(const Orvanta::OGUID &guid);

	EditorLogic *getEditorLogic() const { return logic_; }
	sh::ShortcutManager *getShortcutManager() const { return shortcut_manager_; }

signals:
	void opened(const CurveEditor::Manager::Owner &owner);
	void closed(const CurveEditor::Manager::Owner &owner);

private:
	EditorLogic *logic_;
	sh::ShortcutManager *shortcut_manager_ = nullptr;
	QVector<Owner> open_;
};

} // namespace CurveEditor

Q_DECLARE_METATYPE(CurveEditor::Manager::Owner)
