/*
 * Translates values between XML-RPC and Qt by switching on the type at run time. Lists and maps
 * are converted by recursion, with `what` passed down unchanged, so a fault deep inside a nested
 * value still names the outermost one. A single unsupported element therefore fails the whole
 * conversion; nothing is dropped silently.
 */
#include "uitest/ValueConversion.h"

#include <QColor>
#include <QJSValue>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUrl>
#include <map>
#include <vector>

namespace ui::uitest {

namespace {

// Being [[noreturn]], it can end a value-returning function in place of a return statement.
[[noreturn]] void unsupported(const std::string& what, const std::string& type) {
    throw xmlrpc_c::fault(what + ": values of type " + type + " are not supported",
                          xmlrpc_c::fault::CODE_TYPE);
}

// Numbers go out as doubles even for the integer types, so QPoint(3, 4) and QPointF(3, 4) give the
// same struct, x 3.0 and y 4.0, and a script needs to handle just one form.
xmlrpc_c::value structOf(std::initializer_list<std::pair<const char*, double>> fields) {
    std::map<std::string, xmlrpc_c::value> members;
    for (const auto& [name, number] : fields) members.emplace(name, xmlrpc_c::value_double(number));
    return xmlrpc_c::value_struct(members);
}

}  // namespace

QVariant toVariant(const xmlrpc_c::value& value, const std::string& what) {
    switch (value.type()) {
        case xmlrpc_c::value::TYPE_BOOLEAN:
            return static_cast<bool>(xmlrpc_c::value_boolean(value));
        case xmlrpc_c::value::TYPE_INT:
            return static_cast<int>(xmlrpc_c::value_int(value));
        case xmlrpc_c::value::TYPE_I8:
            // Stays 64 bits wide, so a value such as 3000000000 survives, which an int could not
            // hold.
            return static_cast<qlonglong>(xmlrpc_c::value_i8(value));
        case xmlrpc_c::value::TYPE_DOUBLE:
            return static_cast<double>(xmlrpc_c::value_double(value));
        case xmlrpc_c::value::TYPE_STRING:
            return QString::fromStdString(xmlrpc_c::value_string(value));
        case xmlrpc_c::value::TYPE_BYTESTRING: {
            const std::vector<unsigned char> bytes =
                xmlrpc_c::value_bytestring(value).vectorUcharValue();
            // The constructor with a size copies that many bytes, zero bytes included, so the
            // result does not depend on the local vector.
            return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<int>(bytes.size()));
        }
        case xmlrpc_c::value::TYPE_ARRAY: {
            QVariantList list;
            // Each converted element is appended as one variant, so nesting is kept: [1, [2, 3]]
            // becomes a list of two whose second element is itself a list.
            for (const xmlrpc_c::value& element : xmlrpc_c::value_array(value).vectorValueValue())
                list.append(toVariant(element, what));
            return list;
        }
        case xmlrpc_c::value::TYPE_STRUCT: {
            QVariantMap map;
            const std::map<std::string, xmlrpc_c::value> members = xmlrpc_c::value_struct(value);
            for (const auto& [name, member] : members)
                map.insert(QString::fromStdString(name), toVariant(member, what));
            return map;
        }
        default:
            unsupported(what, "XML-RPC type " + std::to_string(value.type()));
    }
}

xmlrpc_c::value toXmlRpc(const QVariant& input, const std::string& what) {
    QVariant value = input;
    // QML "var" properties may hand out a QJSValue wrapper. It is unwrapped before the validity
    // test, since a JavaScript undefined turns into an invalid variant only here; an array becomes
    // a list that the switch can handle.
    if (value.userType() == qMetaTypeId<QJSValue>()) value = value.value<QJSValue>().toVariant();
    if (!value.isValid()) return xmlrpc_c::value_string("");
    // The cast allows QMetaType labels, which cover types such as Float and Short that
    // QVariant::Type does not name. Types registered at run time match no label and go on to the
    // object test below.
    switch (static_cast<int>(value.type())) {
        case QMetaType::Bool:
            return xmlrpc_c::value_boolean(value.toBool());
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
            return xmlrpc_c::value_int(value.toInt());
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return xmlrpc_c::value_i8(value.toLongLong());
        case QMetaType::Float:
        case QMetaType::Double:
            return xmlrpc_c::value_double(value.toDouble());
        case QMetaType::QString:
            return xmlrpc_c::value_string(value.toString().toStdString());
        case QMetaType::QUrl:
            return xmlrpc_c::value_string(value.toUrl().toString().toStdString());
        case QMetaType::QColor:
            // name() leaves out the alpha channel, so opaque and half-transparent red both give
            // "#ff0000".
            return xmlrpc_c::value_string(value.value<QColor>().name().toStdString());
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return xmlrpc_c::value_bytestring(
                std::vector<unsigned char>(bytes.cbegin(), bytes.cend()));
        }
        case QMetaType::QPoint:
        case QMetaType::QPointF: {
            // The conversion to the floating-point type serves both labels; sizes and rectangles
            // below do the same.
            const QPointF point = value.toPointF();
            return structOf({{"x", point.x()}, {"y", point.y()}});
        }
        case QMetaType::QSize:
        case QMetaType::QSizeF: {
            const QSizeF size = value.toSizeF();
            return structOf({{"width", size.width()}, {"height", size.height()}});
        }
        case QMetaType::QRect:
        case QMetaType::QRectF: {
            const QRectF rect = value.toRectF();
            return structOf({{"x", rect.x()},
                             {"y", rect.y()},
                             {"width", rect.width()},
                             {"height", rect.height()}});
        }
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            std::vector<xmlrpc_c::value> elements;
            // toList() also turns a QStringList into variants, so its texts pass through the
            // QString case one by one.
            for (const QVariant& element : value.toList())
                elements.push_back(toXmlRpc(element, what));
            return xmlrpc_c::value_array(elements);
        }
        case QMetaType::QVariantMap: {
            std::map<std::string, xmlrpc_c::value> members;
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                members.emplace(it.key().toStdString(), toXmlRpc(it.value(), what));
            return xmlrpc_c::value_struct(members);
        }
        default:
            break;
    }
    // Holds for pointers to classes derived from QObject as well, which have type numbers of their
    // own and so cannot be listed as cases.
    if (value.canConvert<QObject*>()) {
        const QObject* object = value.value<QObject*>();
        // A null pointer converts too, and must be caught before its name is read. It gives the
        // same empty text as an invalid value.
        if (object == nullptr) return xmlrpc_c::value_string("");
        const QString name = object->objectName();
        return xmlrpc_c::value_string(
            (name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name)
                .toStdString());
    }
    // typeName() can be null, from which no std::string may be built.
    unsupported(what, value.typeName() != nullptr ? value.typeName() : "unknown");
}

}  // namespace ui::uitest
