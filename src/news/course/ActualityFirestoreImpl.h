#pragma once

#include "news/course/IActualityDataGateway.h"

class Firestore;
class FirebaseStorage;

/// Reads the news course and its games from the database, and asks the bucket for their files' URLs.
///
/// A game that cannot be read ends the reading: the items read so far stay, the rest of the list is empty,
/// and the first item is replaced by one that says there is no news. Only a course that cannot be read, or
/// a failure before anything was listed, fails the list.
class ActualityFirestoreImpl : public IActualityDataGateway
{
public:
    /// With the run's own clients and the news course of the deployment.
    ActualityFirestoreImpl();

    Task<QList<ActualityData>> GetActualityDataListAsync() override;

    QString NewsCoursesId;

private:
    Firestore* db;
    FirebaseStorage* storage;
};
