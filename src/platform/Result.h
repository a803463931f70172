#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <optional>
#include <variant>

/// Why an operation did not complete. The message is fit for the log: it holds no secret.
struct Error {
    enum class Kind { Failed, Cancelled, Connection, HttpStatus, DataProcessing };

    QString message;
    Kind kind = Kind::Failed;
    int status = 0;  ///< The HTTP status, when a server answered.
    QByteArray body; ///< What that server said.

    static Error Cancelled() { return {"The task was cancelled", Kind::Cancelled}; }
    bool IsCancelled() const { return kind == Kind::Cancelled; }
};

inline QDebug operator<<(QDebug log, const Error& error)
{
    return log << qUtf8Printable(error.message);
}

/// A value, or the error that stands in its place.
template <class T = void>
class [[nodiscard]] Result
{
public:
    template <class U = T>
        requires(std::is_convertible_v<U, T> && !std::is_same_v<std::remove_cvref_t<U>, Error> &&
                 !std::is_same_v<std::remove_cvref_t<U>, Result>)
    Result(U&& value) : m_outcome(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    Result(Error error) : m_outcome(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return m_outcome.index() == 0; }
    T& operator*() { return std::get<0>(m_outcome); }
    const T& operator*() const { return std::get<0>(m_outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    T value_or(T fallback) const { return *this ? **this : std::move(fallback); }
    const Error& error() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, Error> m_outcome;
};

/// Success, written `{}`, or an error.
template <>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    explicit operator bool() const { return !m_error; }
    const Error& error() const { return m_error.value(); }

private:
    std::optional<Error> m_error;
};
