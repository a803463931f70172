/*
 * Makes the three clients as one platform service and publishes their addresses in `FirebaseSetup`
 * for as long as it lives.
 */
#include "cloud/FirebaseSetup.h"

namespace {

struct Clients {
    Clients()
    {
        FirebaseSetup::auth = &auth;
        FirebaseSetup::db = &db;
        FirebaseSetup::storage = &storage;
    }

    ~Clients()
    {
        FirebaseSetup::auth = nullptr;
        FirebaseSetup::db = nullptr;
        FirebaseSetup::storage = nullptr;
    }

    // Must stay first: the others are built with a reference to it and are destroyed before it.
    FirebaseAuth auth{Deployment::Get().firebase};
    Firestore db{Deployment::Get().firebase, auth, Platform::Get().folders().data};
    FirebaseStorage storage{Deployment::Get().firebase, auth};
};

} // namespace

void FirebaseSetup::CreateClients()
{
    Platform::Get().Service<Clients>();
}
