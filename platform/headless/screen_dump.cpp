// Placeholder until the headless front end lands.
