#pragma once

#include "platform/Result.h"

#include <QVariantMap>

#include <stdexcept>

/// The fields of a document, or of a map inside one, read by the content's conventions: a null counts as
/// absent, an absent number is 0 and an absent flag false. A broken form throws; see `ReadForm`.
class Fields
{
public:
    struct BrokenForm : std::runtime_error {
        explicit BrokenForm(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    };

    explicit Fields(QVariantMap values) : m_values(std::move(values)) {}

    bool Has(const QString& key) const;
    /// Throws unless the field is there.
    const Fields& Require(const QString& key) const;

    /// The value's text form; null only when the field is absent.
    QString Text(const QString& key) const;
    QString RequiredText(const QString& key) const { return Require(key).Text(key); }
    int Number(const QString& key) const;
    bool Flag(const QString& key, bool whenAbsent = false) const;
    Fields Map(const QString& key) const;

    QStringList Keys() const { return m_values.keys(); }
    QStringList Texts(const QString& key) const;
    QList<int> Numbers(const QString& key) const;
    QList<Fields> Maps(const QString& key) const;

private:
    QVariantList List(const QString& key) const;

    QVariantMap m_values;
};

/// What `read` gives, or the reason why the form it met is broken.
template <class Read>
Result<std::invoke_result_t<Read>> ReadForm(Read read)
{
    try {
        return read();
    } catch (const Fields::BrokenForm& broken) {
        return Error{QString::fromUtf8(broken.what()), Error::Kind::DataProcessing};
    }
}
