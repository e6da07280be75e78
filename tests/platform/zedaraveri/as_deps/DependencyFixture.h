#pragma once

#include <zedaraveri/as_deps/DependencyTreeModel.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QMap>
#include <QString>
#include <QStringList>

// Assets by label with the paths a lookup answers, and the tree of a model in words:
// "name | detail" per row, children indented by two spaces.
struct DependencyFixture
{
	Orvanta::OGUID guid(const QString &label)
	{
		if (!guids.contains(label))
			guids.insert(label, Orvanta::OGUID(0x1000u + static_cast<unsigned>(guids.size()), 2, 3, 4, 5));
		return guids.value(label);
	}
	Orvanta::Vector<Orvanta::OGUID> list(const QStringList &labels)
	{
		Orvanta::Vector<Orvanta::OGUID> result;
		for (const QString &label : labels)
			result.append(guid(label));
		return result;
	}
	as_deps::DependencyTreeModel::PathLookup lookup()
	{
		return [this](const Orvanta::OGUID &guid) { return paths.value(guids.key(guid)); };
	}

	static QStringList rows(const QStandardItemModel &model)
	{
		QStringList result;
		for (int row = 0; row < model.rowCount(); ++row)
		{
			QStandardItem *asked = model.item(row, 0);
			result.append(asked->text() + " | " + model.item(row, 1)->text());
			for (int child = 0; child < asked->rowCount(); ++child)
				result.append("  " + asked->child(child, 0)->text() + " | " + asked->child(child, 1)->text());
		}
		return result;
	}

	QMap<QString, Orvanta::OGUID> guids;
	// By label; a label without a path names nothing.
	QMap<QString, QString> paths{{"grass", "textures/grass.png"}, {"stone", "materials/stone.mat"},
		{"moss", "materials/moss.mat"}, {"rock", "meshes/rock.mesh"}};
};
