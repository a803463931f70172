#pragma once

#include "accounts/requests/HttpResponseCode.h"
#include "platform/Behaviour.h"
#include "platform/Http.h"

/// One endpoint of the app's REST API: add listeners, `Prepare`, `Send`. Its scene holds `ResponsePanels`.
/// Declare it in an item that stays visible, since hiding that item abandons the request.
class Request : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString method MEMBER method)
    Q_PROPERTY(RequestMethod type MEMBER type)
    Q_PROPERTY(int timeOut MEMBER timeOut)
    Q_PROPERTY(bool authenticated MEMBER authenticated)
    Q_PROPERTY(QQuickItem* loadingPanel MEMBER loadingPanel)
    Q_PROPERTY(QQmlListProperty<HttpResponseCode> responsesCode READ ResponsesCode)
    Q_PROPERTY(bool busy READ IsBusy NOTIFY busyChanged)

public:
    enum RequestMethod { GET, POST, PUT };
    Q_ENUM(RequestMethod)
    using FormFields = QList<std::pair<QString, QString>>;

    using Behaviour::Behaviour;

    Q_INVOKABLE void Prepare(const QString& pData);
    void Prepare(const FormFields& pData);
    /// Sends what was prepared, once. Nothing while a request is in flight.
    Q_INVOKABLE void Send();
    /// Sends the last request again.
    Q_INVOKABLE void Retry();

    template <class Listener>
    void AddSuccessListener(Listener* listener, void (Listener::*step)())
    {
        connect(this, &Request::RequestSuccess, listener, step, Qt::UniqueConnection);
    }
    template <class Listener>
    void AddFailListener(Listener* listener, void (Listener::*step)())
    {
        connect(this, &Request::RequestFail, listener, step, Qt::UniqueConnection);
    }
    /// The scene's handlers stay.
    void RemoveAllListener();

    /// The last response's body, or "error" after a failure.
    Q_INVOKABLE QString ReceivedData() const { return m_receivedData; }
    bool IsBusy() const { return m_busy; }

    /// The API's base address; the deployment's unless set.
    QString url;
    /// The endpoint's path.
    QString method;
    RequestMethod type = POST;
    /// Seconds; 0 for none.
    int timeOut = 0;
    /// Carries the adult's ID token.
    bool authenticated = false;
    QQuickItem* loadingPanel = nullptr;

signals:
    // For the scene.
    void requestSuccess();
    void requestFail();
    // For other components, after the scene's.
    void RequestSuccess();
    void RequestFail();
    void busyChanged();

protected:
    void OnDisable() override { SetBusy(false); }

private:
    struct RequestData {
        QString data;
        std::optional<FormFields> dico;
    };

    QQmlListProperty<HttpResponseCode> ResponsesCode() { return {this, &m_responsesCode}; }
    HttpRequest Build() const;
    Routine Exchange(HttpRequest request, bool secret);
    void Treat(int status, const QByteArray& body, bool secret);
    void SetBusy(bool busy);

    QList<HttpResponseCode*> m_responsesCode;
    std::optional<RequestData> m_requestData;
    bool m_prepared = false;
    bool m_busy = false;
    QString m_receivedData;
};
