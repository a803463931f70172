#pragma once

#include "cloud/firestore/FieldValue.h"
#include "platform/Result.h"

#include <stdexcept>

/// The fields of a document, or of a map inside one, read by the content's conventions: a null counts as
/// absent, an absent number is 0 and an absent flag false. A broken form throws; see `ReadForm`.
class Form
{
public:
    struct Broken : std::runtime_error {
        explicit Broken(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    };

    explicit Form(Fields values) : m_values(std::move(values)) {}

    bool Has(const QString& key) const;
    /// Throws unless the field is there.
    const Form& Require(const QString& key) const;

    /// The value's text form; null only when the field is absent.
    QString Text(const QString& key) const;
    QString RequiredText(const QString& key) const { return Require(key).Text(key); }
    int Number(const QString& key) const;
    bool Flag(const QString& key) const { return m_values[key].ToBool(); }
    Form Map(const QString& key) const;

    QStringList Keys() const { return m_values.keys(); }
    QStringList Texts(const QString& key) const;
    QList<int> Numbers(const QString& key) const;
    QList<Form> Maps(const QString& key) const;

private:
    FieldList List(const QString& key) const;

    Fields m_values;
};

/// What `read` gives, or the reason why the form it met is broken.
template <class Read>
Result<std::invoke_result_t<Read>> ReadForm(Read read)
{
    try {
        return read();
    } catch (const Form::Broken& broken) {
        return Error{QString::fromUtf8(broken.what()), Error::Kind::DataProcessing};
    }
}
