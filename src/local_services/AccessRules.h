#pragma once

#include "local_services/Accounts.h"
#include "local_services/Documents.h"

namespace local {

/// The deployment's access rules (`firebase/firestore.rules`), so that the adults of one device keep to their
/// own families here as they would there. An adult's e-mail address links the family's documents: the adult's
/// own, the children's, and through a child's id its scores and answers.
class AccessRules
{
public:
    /// How a document is reached: by its name (a get, or a query on the document ids), or found by a query.
    enum class Reach { ByName, ByQuery };

    /// Above any quiz's points, so that no stored score can top a podium by itself.
    static constexpr qint64 maxPoint = 100'000;

    explicit AccessRules(const Documents& documents) : m_documents(documents) {}

    /// Whether a query may be asked of the collection at all; its documents are then judged one by one.
    static Result<> MayQuery(const QString& collection);
    Result<> MayRead(const Account& adult, const QString& path, const DocumentSnapshot& stored,
                     Reach reach) const;
    /// `after` is absent for a deletion.
    Result<> MayWrite(const Account& adult, const QString& path, const DocumentSnapshot& stored,
                      const std::optional<Fields>& after) const;

private:
    bool IsMyChild(const Account& adult, const QString& childId) const;
    bool MayMove(const Account& adult, const Fields& stored, const Fields& after) const;

    const Documents& m_documents;
};

} // namespace local
