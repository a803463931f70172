#pragma once

#include "cloud/FirebaseAuth.h"
#include "cloud/FirebaseStorage.h"
#include "cloud/firestore/Firestore.h"

/// The run's three cloud clients. They are null until start-up has made them, and again once the run is over.
class FirebaseSetup
{
public:
    FirebaseSetup() = delete;

    /// Makes the clients for the project that `Deployment` names. Once per run.
    static void CreateClients();

    static inline FirebaseAuth* auth = nullptr;
    static inline Firestore* db = nullptr;
    static inline FirebaseStorage* storage = nullptr;
};
