#pragma once

#include <Orvanta/OGUID.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

namespace MaterialGraph
{

// One graph file (".mgraph", ".msubgraph") as its window edits it: the nodes as the file holds
// them, and the values of the generated material the renderer reads. Only the values an edit changed
// are written back; every other key of the file stays as it was read. No widgets: tests reach it
// without a window.
class MatGraphDocument
{
	Q_DECLARE_TR_FUNCTIONS(MaterialGraph::MatGraphDocument)

public:
	struct Node
	{
		// The node's "name", else its "type", else its position in the list.
		QString title;
		// The node's whole object as compact JSON.
		QString content;
	};
	using Color = std::array<double, 4>;
	using UvScale = std::array<double, 2>;

	// Reads the file; false, with error() saying why, for a file that cannot be read or holds no
	// graph. A document that did not load holds nothing and never saves.
	bool load(const QString &path);
	bool isLoaded() const { return loaded_; }
	const QString &path() const { return path_; }
	const QString &error() const { return error_; }

	const QVector<Node> &nodes() const { return nodes_; }

	QString name() const;
	void setName(const QString &name);
	// "parameters"/"albedo_color": red, green, blue and alpha (alpha 1 when the file gives three);
	// white when unset, as the renderer takes it.
	Color albedoColor() const;
	void setAlbedoColor(const Color &color);
	// "textures"/"albedo" as the file names it ("guid://..." or a path); "" for none.
	QString albedoTexture() const;
	// "" removes the slot.
	void setAlbedoTexture(const QString &reference);
	// "parameters"/"uv_scale"; 1, 1 when unset.
	UvScale uvScale() const;
	void setUvScale(const UvScale &scale);

	// Every "guid://" reference of the file (nodes and material) whose GUID `known` does not know,
	// once each.
	QStringList missingReferences(const std::function<bool(const Orvanta::OGUID &)> &known) const;

	// An edit left the material other than it was read or last saved.
	bool isModified() const { return loaded_ && material_ != saved_; }
	// Writes the edited values atomically over what the file holds now (a change made on disk since
	// the load is kept). Nothing is written when nothing was edited since the load or the last save.
	// False, with the reason and the file untouched, for a document that did not load, a file that
	// can no longer be read as a graph, or one that cannot be written.
	bool save(QString *error);

	// The GUID a "guid://<40 digits>" text names; empty for any other text.
	static Orvanta::OGUID referenceGuid(const QString &reference);

private:
	enum Edited
	{
		EDITED_NAME = 1,
		EDITED_COLOR = 2,
		EDITED_TEXTURE = 4,
		EDITED_UV_SCALE = 8,
	};

	QJsonObject parameters() const;
	void setParameter(const QString &key, const QJsonValue &value);

	QString path_;
	QString error_;
	bool loaded_ = false;
	QJsonObject file_;
	QJsonObject material_;
	QJsonObject saved_;
	QVector<Node> nodes_;
	int edited_ = 0;
};

} // namespace MaterialGraph
